// The JSON-RPC pieces of the Language Server Protocol that the server
// speaks: error codes, message shapes, and reading positions out of
// untrusted parameters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "document.h"

namespace stavkoll::lsp {

using Json = nlohmann::json;

// Error codes of JSON-RPC and of the protocol.
enum class ErrorCode : int {
  kParseError = -32700,
  kInvalidRequest = -32600,
  kMethodNotFound = -32601,
  kInvalidParams = -32602,
  kInternalError = -32603,
  kServerNotInitialized = -32002,
  kRequestFailed = -32803,
};

// Thrown by a handler for a request that cannot be answered; the dispatcher
// turns it into the error response.
class RequestError : public std::runtime_error {
 public:
  RequestError(ErrorCode code, const std::string& message)
      : std::runtime_error(message), code_(code) {}
  ErrorCode code() const { return code_; }

 private:
  ErrorCode code_;
};

Json Response(const Json& id, Json result);
Json ErrorResponse(const Json& id, ErrorCode code, const std::string& message);
Json Notification(const std::string& method, Json params);

// window/logMessage types.
enum class MessageType : int { kError = 1, kWarning = 2, kInfo = 3, kLog = 4 };
Json LogMessage(MessageType type, const std::string& message);
Json ShowMessage(MessageType type, const std::string& message);

// The member name of object params as the type asked; RequestError
// (kInvalidParams) naming the member when it is missing or of another type.
const Json& Member(const Json& params, const char* name);
std::string StringMember(const Json& params, const char* name);

// A Position or Range object; RequestError (kInvalidParams) for anything
// that is not one (negative numbers, strings, missing members).
Position ParsePosition(const Json& value);
Range ParseRange(const Json& value);

Json PositionJson(std::uint64_t line, std::uint64_t character);

// The deepest nesting of arrays and objects taken in a message. The
// protocol's own messages nest about ten deep; the JSON library copies and
// compares values recursively, so a message nested a million deep would
// overflow the stack.
inline constexpr std::size_t kMaxJsonNesting = 128;

// Whether text nests arrays and objects deeper than kMaxJsonNesting,
// brackets inside strings not counted. Looks at text only, valid or not.
bool NestsTooDeep(std::string_view text);

// JSON text of a message. A string that is not UTF-8 (a word the client
// sent with broken bytes) is written with U+FFFD in their place rather than
// failing.
std::string Serialized(const Json& message);

}  // namespace stavkoll::lsp
