/*
 * Turns the client's options into a ServerOptions that starts from the defaults and is overwritten
 * only by values that pass their checks. A bad value adds a sentence to problems and leaves its
 * default in place, and reading goes on, so one mistake does not cost the other settings. Unknown
 * names are ignored without a message.
 */
#include "server_options.h"

#include <optional>

namespace stavkoll::lsp {
namespace {

std::optional<Severity> ParseSeverity(const Json& value) {
  if (value.is_number_integer()) {
    const auto n = value.get<std::int64_t>();
    // The range is checked before the cast, so 0 and 5 give nullopt. A fractional type such as 2.0
    // is not an integer to the library and is refused as well.
    if (n >= 1 && n <= 4) return static_cast<Severity>(n);
  } else if (value.is_string()) {
    const std::string name = value.get<std::string>();
    if (name == "error") return Severity::kError;
    if (name == "warning") return Severity::kWarning;
    if (name == "information" || name == "info") return Severity::kInformation;
    if (name == "hint") return Severity::kHint;
  }
  return std::nullopt;
}

void TakeSeverity(const Json& options, const char* name, Severity& into,
                  std::vector<std::string>& problems) {
  // An absent option is no problem, but one set to null is present and gets reported.
  if (!options.contains(name)) return;
  if (const std::optional<Severity> parsed = ParseSeverity(options[name])) {
    into = *parsed;
    return;
  }
  problems.push_back(std::string("'") + name +
                     "' must be \"error\", \"warning\", \"information\", \"hint\" or 1 to 4; "
                     "it is " + options[name].dump() + ", so the default is used");
}

// A whole number from 1 to largest.
void TakeCount(const Json& options, const char* name, std::size_t largest, std::size_t& into,
               std::vector<std::string>& problems) {
  if (!options.contains(name)) return;
  const Json& value = options[name];
  // A parsed -3 is stored as signed and 10.0 as floating point, so both fail the first test and
  // are never converted.
  if (value.is_number_unsigned() && value.get<std::uint64_t>() >= 1 &&
      value.get<std::uint64_t>() <= largest) {
    into = static_cast<std::size_t>(value.get<std::uint64_t>());
    return;
  }
  // into has not been touched on this path, so the message can quote it as the default.
  problems.push_back(std::string("'") + name + "' must be a whole number from 1 to " +
                     std::to_string(largest) + "; it is " + value.dump() +
                     ", so the default (" + std::to_string(into) + ") is used");
}

}  // namespace

ServerOptions ParseServerOptions(const Json& options, std::vector<std::string>& problems) {
  ServerOptions parsed;
  // A client that sends no options gets the defaults without a complaint.
  if (options.is_null()) return parsed;
  if (!options.is_object()) {
    problems.emplace_back("initializationOptions must be an object; the defaults are used");
    return parsed;
  }
  TakeSeverity(options, "severity", parsed.severity, problems);
  TakeSeverity(options, "likelySeverity", parsed.likelySeverity, problems);
  if (options.contains("dictionaries")) {
    const Json& list = options["dictionaries"];
    bool good = list.is_array();
    if (good) {
      // One bad or empty name refuses the whole list, so no partial list is taken. The && stops
      // get from running on a non-string, which would throw. An empty array passes and adds
      // nothing.
      for (const Json& name : list) good = good && name.is_string() && !name.get<std::string>().empty();
    }
    if (good) {
      for (const Json& name : list) parsed.dictionaries.push_back(name.get<std::string>());
    } else {
      problems.emplace_back("'dictionaries' must be a list of names; the default dictionary is used");
    }
  }
  if (options.contains("personalDictionary")) {
    // Only the type is checked, so an empty path is accepted here, unlike an empty dictionary
    // name.
    if (options["personalDictionary"].is_string()) {
      parsed.personalDictionary = options["personalDictionary"].get<std::string>();
    } else {
      problems.emplace_back("'personalDictionary' must be a path; the default one is used");
    }
  }
  if (options.contains("foreignPassages")) {
    if (options["foreignPassages"].is_boolean()) {
      parsed.foreignPassages = options["foreignPassages"].get<bool>();
    } else {
      problems.emplace_back("'foreignPassages' must be true or false; the default (true) is used");
    }
  }
  TakeCount(options, "maxDiagnostics", kLargestMaxDiagnostics, parsed.maxDiagnostics, problems);
  // Counted in megabytes so that TakeCount compares and reports the unit the client wrote; 64
  // becomes 67108864 bytes. An absent option sends the default through both shifts too, so it must
  // be a whole number of megabytes to come back unchanged.
  std::size_t megabytes = parsed.maxOpenBytes >> 20;
  TakeCount(options, "maxOpenMegabytes", kLargestMaxOpenMegabytes, megabytes, problems);
  parsed.maxOpenBytes = megabytes << 20;
  return parsed;
}

}  // namespace stavkoll::lsp
