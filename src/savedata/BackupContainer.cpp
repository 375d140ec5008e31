#include "savedata/BackupContainer.h"

#include <fstream>
#include <iterator>
#include <limits>
#include <system_error>

#include "engine/core/Log.h"
#include "services/AtomicFile.h"

namespace fs = std::filesystem;

namespace {

void PutInt32(std::vector<uint8_t>& out, int32_t value) {
  const auto v = static_cast<uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void PutText(std::vector<uint8_t>& out, const std::string& text) {
  auto length = static_cast<uint32_t>(text.size());
  while (length >= 0x80) {
    out.push_back(static_cast<uint8_t>(length | 0x80));
    length >>= 7;
  }
  out.push_back(static_cast<uint8_t>(length));
  out.insert(out.end(), text.begin(), text.end());
}

class Reader {
 public:
  explicit Reader(std::span<const uint8_t> data) : data_(data) {}

  size_t remaining() const { return data_.size() - at_; }

  bool Int32(int32_t& value) {
    if (remaining() < 4) return false;
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(data_[at_ + i]) << (8 * i);
    at_ += 4;
    value = static_cast<int32_t>(v);
    return true;
  }

  BackupContainer::Result Text(std::string& text) {
    uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
      if (remaining() < 1) return BackupContainer::Result::Truncated;
      const uint8_t b = data_[at_++];
      // Five groups at most, and no value past int32: anything longer is not a length.
      if (shift == 28 && (b & 0xf8) != 0) return BackupContainer::Result::LengthBeyondData;
      length |= static_cast<uint32_t>(b & 0x7f) << shift;
      if ((b & 0x80) == 0) break;
    }
    if (length > remaining()) return BackupContainer::Result::LengthBeyondData;
    text.assign(reinterpret_cast<const char*>(data_.data() + at_), length);
    at_ += length;
    return BackupContainer::Result::Ok;
  }

  std::vector<uint8_t> Bytes(size_t length) {
    std::vector<uint8_t> bytes(data_.begin() + static_cast<std::ptrdiff_t>(at_),
                               data_.begin() + static_cast<std::ptrdiff_t>(at_ + length));
    at_ += length;
    return bytes;
  }

 private:
  std::span<const uint8_t> data_;
  size_t at_ = 0;
};

std::string_view AsText(std::span<const uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

const char* BackupContainer::Describe(Result result) {
  switch (result) {
    case Result::Ok: return "ok";
    case Result::ReadFailed: return "a save file could not be read";
    case Result::EncryptFailed: return "the container could not be encrypted";
    case Result::DecryptFailed: return "the container does not decrypt with the backup key";
    case Result::Truncated: return "the container ends early";
    case Result::WrongVersion: return "the container has an unknown version";
    case Result::NameNotAllowed: return "the container holds a file that is not a save file";
    case Result::LengthBeyondData: return "a length in the container runs past its end";
    case Result::WriteFailed: return "a save file could not be written";
  }
  return "?";
}

bool BackupContainer::IsSaveFileName(std::string_view name) {
  for (const char* allowed : FileNames) {
    if (name == allowed) return true;
  }
  return false;
}

std::vector<uint8_t> BackupContainer::Write(const std::vector<Item>& items) {
  std::vector<uint8_t> out;
  PutInt32(out, ZipDataVersion);
  PutInt32(out, static_cast<int32_t>(items.size()));
  for (const Item& item : items) {
    PutText(out, item.filename);
    PutInt32(out, item.data ? static_cast<int32_t>(item.data->size()) : 0);
    if (item.data) out.insert(out.end(), item.data->begin(), item.data->end());
  }
  return out;
}

BackupContainer::Result BackupContainer::Read(std::span<const uint8_t> plain, std::vector<Item>& items) {
  Reader reader(plain);
  int32_t version = 0;
  int32_t count = 0;
  if (!reader.Int32(version)) return Result::Truncated;
  if (version != ZipDataVersion) return Result::WrongVersion;
  if (!reader.Int32(count)) return Result::Truncated;
  for (int32_t i = 0; i < count; ++i) {
    Item item;
    if (const Result r = reader.Text(item.filename); r != Result::Ok) return r;
    if (!IsSaveFileName(item.filename)) return Result::NameNotAllowed;
    int32_t length = 0;
    if (!reader.Int32(length)) return Result::Truncated;
    if (length > 0) {
      if (static_cast<size_t>(length) > reader.remaining()) return Result::LengthBeyondData;
      item.data = reader.Bytes(static_cast<size_t>(length));
    }
    items.push_back(std::move(item));
  }
  return Result::Ok;
}

BackupContainer::Result BackupContainer::Pack(const fs::path& saveFolder, std::vector<Item>& items,
                                              std::string& error) {
  for (const char* name : FileNames) {
    Item item{name, std::nullopt};
    const fs::path path = saveFolder / name;
    std::error_code ec;
    if (fs::exists(path, ec)) {
      std::ifstream in(path, std::ios::binary);
      std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      if (!in.is_open() || in.bad()) {
        error = std::string("cannot read ") + name;
        return Result::ReadFailed;
      }
      if (bytes.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
        error = std::string(name) + " is too large";
        return Result::ReadFailed;
      }
      if (!bytes.empty()) item.data = std::move(bytes);
    }
    items.push_back(std::move(item));
  }
  return Result::Ok;
}

bool BackupContainer::ZipExsistingData(const fs::path& saveFolder, const fs::path& outputPath, bool encrypt,
                                       const Cipher& cipher) {
  eng::Log::Info("ZipExsistingData: Start path=" + outputPath.string() + ", enc=" + (encrypt ? "True" : "False"));
  std::vector<Item> items;
  std::string error;
  Result result = Pack(saveFolder, items, error);
  std::vector<uint8_t> bytes;
  if (result == Result::Ok) {
    bytes = Write(items);
    if (encrypt) {
      auto sealed = cipher.encrypt ? cipher.encrypt(bytes) : std::nullopt;
      if (sealed)
        bytes = std::move(*sealed);
      else
        result = Result::EncryptFailed;
    }
  }
  if (result == Result::Ok) {
    error = AtomicFile::Write(outputPath, AsText(bytes));
    if (!error.empty()) result = Result::WriteFailed;
  }
  if (result != Result::Ok) {
    eng::Log::Error(std::string("ZipExsistingData failed.\n") + Describe(result) + (error.empty() ? "" : ": " + error));
    return false;
  }
  eng::Log::Info("ZipExsistingData: bytes.length=" + std::to_string(bytes.size()));
  return true;
}

bool BackupContainer::UnzipExistingData(std::span<const uint8_t> bytes, UnzipExistingDataRequest& request,
                                        const fs::path& saveFolder, const Cipher& cipher) {
  eng::Log::Info("UnzipExistingData");
  std::optional<std::vector<uint8_t>> opened;
  if (request.decrypt) {
    opened = cipher.decrypt ? cipher.decrypt(bytes) : std::nullopt;
    if (!opened) request.result = Result::DecryptFailed;
  }
  if (!request.decrypt || opened) {
    request.result = Read(opened ? std::span<const uint8_t>(*opened) : bytes, request.unzippedItemList);
    eng::Log::Info("UnzipExistingData: num: " + std::to_string(request.unzippedItemList.size()));
    for (size_t i = 0; i < request.unzippedItemList.size(); ++i) {
      const Item& item = request.unzippedItemList[i];
      eng::Log::Info("UnzipExistingData: " + std::to_string(i) + " - " + item.filename + " - " +
                     std::to_string(item.data ? item.data->size() : 0));
    }
  }
  if (request.result != Result::Ok) {
    eng::Log::Error(std::string("UnzipExistingData failed.\n") + Describe(request.result));
    return false;
  }
  if (request.extractToStorage && !ExtractUnzippedDataToStorage(request, saveFolder)) {
    request.result = Result::WriteFailed;
    eng::Log::Error(std::string("UnzipExistingData failed.\n") + Describe(request.result));
    return false;
  }
  return true;
}

bool BackupContainer::ExtractUnzippedDataToStorage(const UnzipExistingDataRequest& request,
                                                   const fs::path& saveFolder) {
  std::vector<std::pair<fs::path, fs::path>> staged;  // temp, target
  std::string error;
  for (const Item& item : request.unzippedItemList) {
    if (!item.data) continue;  // the local file stays as it is
    if (!IsSaveFileName(item.filename)) {
      error = Describe(Result::NameNotAllowed);
      break;
    }
    const fs::path target = saveFolder / item.filename;
    const fs::path temp = target.string() + ".restore" + std::to_string(staged.size());
    error = AtomicFile::WriteSynced(temp, AsText(*item.data));
    if (!error.empty()) break;
    staged.emplace_back(temp, target);
  }
  for (const auto& [temp, target] : staged) {
    if (error.empty()) {
      error = AtomicFile::Rename(temp, target);
    } else {
      std::error_code ec;
      fs::remove(temp, ec);
    }
  }
  if (!error.empty()) {
    eng::Log::Error("ExtractUnzippedDataToStorage failed.\n" + error);
    return false;
  }
  return true;
}
