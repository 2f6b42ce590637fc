#pragma once
// Dialogs that a test answers: every request is kept with its texts, and Answer plays the player's
// click on the oldest one still open.

#include "features/common/FeatureDialogs.h"

#include <deque>
#include <string>

class RecordingDialogs final : public Tarn::FeatureDialogs {
public:
    struct Shown {
        std::string title, message, yes, no, other;
        std::function<void(Tarn::DialogAnswer)> onResult;
    };

    void ShowGeneric(Tarn::GenericDialog d) override {
        open.push_back({d.title, d.message, d.yes, d.no, d.other, std::move(d.onResult)});
        titles.push_back(open.back().title);
    }
    void ShowCustom(const std::string& templateName, const std::string& title,
                    std::function<void(Tarn::DialogAnswer)> onResult) override {
        open.push_back({title, templateName, "", "", "", std::move(onResult)});
        titles.push_back(title);
    }
    void ShowWaiting(bool show) override { waiting = show; }
    std::string LongDate(int64_t epochMs) override { return "date:" + std::to_string(epochMs); }
    std::string Localise(const std::string& key) override { return "[" + key + "]"; }

    /// Answers the oldest open dialog; false when none is open.
    bool Answer(Tarn::DialogAnswer answer) {
        if (open.empty()) return false;
        Shown d = std::move(open.front());
        open.pop_front();
        if (d.onResult) d.onResult(answer);
        return true;
    }

    std::deque<Shown> open;
    std::vector<std::string> titles;
    bool waiting = false;
};
