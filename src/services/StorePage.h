#pragma once
// The game's page in the application store, offered by the arena's review question. On a desktop the
// request is logged and remembered; the page address is a setting.
#include <string>
#include <vector>

class StorePage {
 public:
  static constexpr const char* AddressSetting = "StoreReviewPageAddress";
  static constexpr const char* DefaultAddress = "https://scalegrove.example/store";

  static std::string Address();
  // Logs the store page's address and keeps it among the opened pages.
  static void Open();
  // The store pages opened in this process, oldest first.
  static const std::vector<std::string>& opened();
};
