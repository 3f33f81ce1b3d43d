/// A player of the social network.
#pragma once

#include <string>

namespace q7 {

struct SocialUserInfo {
    // Id, Score and hasError keep their values. The texts are taken by value and moved in, so
    // temporaries cost no copy.
    void UpdateInfo(std::string name, std::string email, std::string pictureAddress) {
        Name = std::move(name);
        Email = std::move(email);
        ProfileImageURL = std::move(pictureAddress);
    }
    // Leaves out the picture's address and hasError.
    std::string ToString() const {
        return "ID: " + Id + "\nName: " + Name + "\nEmail: " + Email + "\nScore: " + std::to_string(Score);
    }

    std::string Id;
    std::string Name;
    std::string Email;
    int Score = 0;
    std::string ProfileImageURL;
    bool hasError = false;
};

}  // namespace q7
