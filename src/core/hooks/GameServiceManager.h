/// The points at which the game would use a platform's sign-in and leaderboards. None is connected.
#pragma once

#include "engine/scene/Component.h"

namespace q7 {

class GameServiceManager : public Component {
public:
    void SignIn(const Callback& /*signedIn*/) {}
    void SignInCallback(bool success) {
        Log::Debug("Sign-in {}", success ? "succeeded" : "failed");
        if (success) m_SignInCallback();
    }
    bool IsSignedIn() const { return false; }
    void ShowLeaderboard() {}
    void SubmitScore(int /*score*/, const Callback& /*submitted*/ = {}) {}

    Callback m_SignInCallback;
};

}  // namespace q7
