#pragma once
// Base of everything Resources loads by path other than templates (TextAsset, DataAsset, …).
// JSON assets name their type in "$type"; a type registers itself inside its class with
//   ENG_ASSET(MasterData::Table::Item_Table, "MasterData.Table.Item_Table")
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace eng {

class Asset;

struct AssetType {
  std::string name;
  std::unique_ptr<Asset> (*create)();
};

class AssetTypes {
 public:
  static bool Register(const AssetType& type);
  static const AssetType* Find(std::string_view name);
};

class Asset : public Object {
 public:
  // The resource path it was loaded from (already set while Read runs, so warnings can name it).
  const std::string& path() const { return path_; }

  // Reads the asset from its JSON document; false refuses it, with the reason in `error`.
  virtual bool Read(const nlohmann::json& document, std::string& error);

 protected:
  Asset() = default;

 private:
  friend class Resources;
  friend struct AssetLoading;
  std::string path_;
};

}  // namespace eng

#define ENG_ASSET(T, DOTTED_NAME)                                                                           \
 public:                                                                                                    \
  static const ::eng::AssetType& StaticAssetType() {                                                        \
    static const ::eng::AssetType type{DOTTED_NAME, [] { return std::unique_ptr<::eng::Asset>(new T()); }}; \
    return type;                                                                                            \
  }                                                                                                         \
                                                                                                            \
 private:                                                                                                   \
  static inline const bool engAssetRegistered_ = ::eng::AssetTypes::Register(StaticAssetType());            \
                                                                                                            \
 public:
