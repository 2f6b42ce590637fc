#pragma once
/// The platform's in-app review flow.

namespace Platform {

class ReviewLauncher {
public:
    virtual ~ReviewLauncher() = default;
    /// Throws when the launcher cannot be reached.
    virtual void ShowReview() = 0;
};

} // namespace Platform
