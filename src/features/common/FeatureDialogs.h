#pragma once
/// The dialogs that feature modules queue, as the game's dialog queue offers them (shared property
/// "featureDialogs"). Without one, a module logs that it cannot ask and takes the cautious answer.

#include <functional>
#include <string>

namespace Tarn {

enum class DialogAnswer { YES = 0, NO = 1, OTHER = 2 };

struct GenericDialog {
    std::string title;
    std::string message;
    std::string yes;
    std::string no;    // empty: no such button
    std::string other; // empty: no such button
    bool localiseTitle = true;
    bool localiseMessage = true;
    bool localiseButtons = true;
    std::function<void(DialogAnswer)> onResult;
};

class FeatureDialogs {
public:
    static constexpr const char* SHARED_PROPERTY = "featureDialogs";

    virtual ~FeatureDialogs() = default;
    virtual void ShowGeneric(GenericDialog dialog) = 0;
    /// A dialog panel made from a template by resource name.
    virtual void ShowCustom(const std::string& templateName, const std::string& title,
                            std::function<void(DialogAnswer)> onResult) = 0;
    virtual void ShowWaiting(bool show) = 0;
    /// The long date of a time in epoch milliseconds, as the player's language writes it.
    virtual std::string LongDate(int64_t epochMs) = 0;
    virtual std::string Localise(const std::string& key) = 0;
};

} // namespace Tarn
