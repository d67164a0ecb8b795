#pragma once
#include <string>

namespace Platform::Services::GamesService {

// The outcome of one sign-in attempt.
enum class SignInStatus { Success, Canceled, InternalError, NetworkError };

// "Success", "Canceled", "InternalError", "NetworkError".
std::string SignInStatusName(SignInStatus status);

} // namespace Platform::Services::GamesService
