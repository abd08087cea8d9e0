#include "server_options.h"

namespace stavkoll::lsp {
namespace {

Severity ParseSeverity(const Json& value, const char* option) {
  if (value.is_number_integer()) {
    const auto n = value.get<std::int64_t>();
    if (n >= 1 && n <= 4) return static_cast<Severity>(n);
  } else if (value.is_string()) {
    const std::string name = value.get<std::string>();
    if (name == "error") return Severity::kError;
    if (name == "warning") return Severity::kWarning;
    if (name == "information" || name == "info") return Severity::kInformation;
    if (name == "hint") return Severity::kHint;
  }
  throw RequestError(ErrorCode::kInvalidParams,
                     std::string("'") + option +
                         "' must be \"error\", \"warning\", \"information\", \"hint\" or 1 to 4");
}

}  // namespace

ServerOptions ParseServerOptions(const Json& options) {
  ServerOptions parsed;
  if (options.is_null()) return parsed;
  if (!options.is_object()) {
    throw RequestError(ErrorCode::kInvalidParams, "initializationOptions must be an object");
  }
  if (options.contains("severity")) parsed.severity = ParseSeverity(options["severity"], "severity");
  if (options.contains("likelySeverity")) {
    parsed.likelySeverity = ParseSeverity(options["likelySeverity"], "likelySeverity");
  }
  if (options.contains("dictionaries")) {
    const Json& list = options["dictionaries"];
    if (!list.is_array()) {
      throw RequestError(ErrorCode::kInvalidParams, "'dictionaries' must be a list of names");
    }
    for (const Json& name : list) {
      if (!name.is_string() || name.get<std::string>().empty()) {
        throw RequestError(ErrorCode::kInvalidParams, "'dictionaries' must be a list of names");
      }
      parsed.dictionaries.push_back(name.get<std::string>());
    }
  }
  if (options.contains("personalDictionary")) {
    if (!options["personalDictionary"].is_string()) {
      throw RequestError(ErrorCode::kInvalidParams, "'personalDictionary' must be a path");
    }
    parsed.personalDictionary = options["personalDictionary"].get<std::string>();
  }
  if (options.contains("foreignPassages")) {
    if (!options["foreignPassages"].is_boolean()) {
      throw RequestError(ErrorCode::kInvalidParams, "'foreignPassages' must be true or false");
    }
    parsed.foreignPassages = options["foreignPassages"].get<bool>();
  }
  return parsed;
}

}  // namespace stavkoll::lsp
