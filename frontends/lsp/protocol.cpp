/*
 * Builds the JSON objects the server sends and reads checked values out of the parameters it
 * receives. The readers build on each other: ParseRange fetches both ends with Member and passes
 * them to ParsePosition, which leaves the numbers to ParseIndex, and a missing or mistyped member
 * surfaces as a RequestError. NestsTooDeep works on raw text, before there is a JSON value to
 * walk.
 */
#include "protocol.h"

namespace stavkoll::lsp {
namespace {

std::uint64_t ParseIndex(const Json& value, const char* name) {
  // contains must come before [], which is undefined for an absent key of a const object. The
  // library stores signed and unsigned integers as separate kinds, so a signed 5 passes, while -1
  // and 2.0 are refused.
  if (!value.is_object() || !value.contains(name) || !value[name].is_number_integer() ||
      (value[name].is_number_integer() && !value[name].is_number_unsigned() &&
       value[name].get<std::int64_t>() < 0)) {
    throw RequestError(ErrorCode::kInvalidParams,
                       std::string("a position needs a non-negative integer '") + name + "'");
  }
  return value[name].get<std::uint64_t>();
}

}  // namespace

Json Response(const Json& id, Json result) {
  return Json{{"jsonrpc", "2.0"}, {"id", id}, {"result", std::move(result)}};
}

Json ErrorResponse(const Json& id, ErrorCode code, const std::string& message) {
  return Json{{"jsonrpc", "2.0"},
              {"id", id},
              {"error", {{"code", static_cast<int>(code)}, {"message", message}}}};
}

Json Notification(const std::string& method, Json params) {
  return Json{{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}};
}

Json LogMessage(MessageType type, const std::string& message) {
  return Notification("window/logMessage", {{"type", static_cast<int>(type)}, {"message", message}});
}

Json ShowMessage(MessageType type, const std::string& message) {
  return Notification("window/showMessage", {{"type", static_cast<int>(type)}, {"message", message}});
}

const Json& Member(const Json& params, const char* name) {
  if (!params.is_object() || !params.contains(name)) {
    throw RequestError(ErrorCode::kInvalidParams, std::string("'") + name + "' is missing");
  }
  // The reference points into params and is valid only as long as that is.
  return params[name];
}

std::string StringMember(const Json& params, const char* name) {
  const Json& value = Member(params, name);
  if (!value.is_string()) {
    throw RequestError(ErrorCode::kInvalidParams, std::string("'") + name + "' is not a string");
  }
  return value.get<std::string>();
}

Position ParsePosition(const Json& value) {
  // No upper bound is checked, so a position past the end of the document gets through.
  return {ParseIndex(value, "line"), ParseIndex(value, "character")};
}

Range ParseRange(const Json& value) {
  return {ParsePosition(Member(value, "start")), ParsePosition(Member(value, "end"))};
}

Json PositionJson(std::uint64_t line, std::uint64_t character) {
  return Json{{"line", line}, {"character", character}};
}

bool NestsTooDeep(std::string_view text) {
  std::size_t depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        // Skips the escaped character, so that \" does not end the string.
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // With a limit of 128, the 128th open bracket passes and the 129th returns true.
      if (++depth > kMaxJsonNesting) return true;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return false;
}

std::string Serialized(const Json& message) {
  return message.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace stavkoll::lsp
