#pragma once
// A text as a person sees it on screen: without the rich-text tags that colour or size it.
#include <string>
#include <string_view>

std::string StripMarkup(std::string_view text);
