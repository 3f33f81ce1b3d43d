/// Ids of the texts that the ads and the social screens show from code.
#pragma once

namespace q7::ServiceText {

inline constexpr int kEndless = 163;
inline constexpr int kLoading = 840;
inline constexpr int kTouchToContinue = 841;
inline constexpr int kWinRate = 842;
inline constexpr int kTop = 843;
inline constexpr int kLoginFacebook = 844;
inline constexpr int kUnknownCountry = 845;

}  // namespace q7::ServiceText
