/*
 * Gives a sign-in outcome its text; a value outside the four named ones passes through the switch
 * and comes back as its decimal number, so 7 gives "7".
 */
#include "platform/Services/GamesService/SignInStatus.h"

namespace Platform::Services::GamesService {

std::string SignInStatusName(SignInStatus status) {
    switch (status) {
    case SignInStatus::Success:
        return "Success";
    case SignInStatus::Canceled:
        return "Canceled";
    case SignInStatus::InternalError:
        return "InternalError";
    case SignInStatus::NetworkError:
        return "NetworkError";
    }
    return std::to_string(static_cast<int>(status));
}

} // namespace Platform::Services::GamesService
