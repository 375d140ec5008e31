#pragma once
// Base of JSON data assets read by their own type (tables, tuning, texts): override Read and
// register the "$type" with ENG_ASSET.
#include "engine/assets/Asset.h"

namespace eng {

class DataAsset : public Asset {
 protected:
  DataAsset() = default;
};

}  // namespace eng
