// Which file is the user dictionary, and in which state it is.
#pragma once

#include "dictionary/dictionary_record.h"

namespace stavkoll::userdict {

struct UserDictionaryState {
  char path[dictionary::kPathSize] = {};
  char label[dictionary::kLabelSize] = "egen ordlista";
  bool initialised = false;  // set by a successful set-up, never cleared
  bool open = false;         // words can be added, removed and saved
};

}  // namespace stavkoll::userdict
