#include "foundation/Lstring.h"

namespace MasterData {

const std::string& Lstring::Get(Language language) const {
  static const std::string kEmpty;
  switch (language) {
    case Language::JP: return JP;
    case Language::EN: return EN;
    default: return kEmpty;
  }
}

}  // namespace MasterData
