#pragma once
/// The framework's own texts (dialog buttons, option labels, timer units) by term. Init runs first
/// in the root's load routine: it reads the language files again, settles the language (the stored
/// choice, else the device's) and localises every text on screen. See LocalisationFacade.

#include "framework/ui/LocalisationFacade.h"

namespace Tarn {

class Localisation final : public LocalisationFacade<Localisation> {
public:
    static constexpr const char* CODE_ENGLISH = "en";

    /// Safe to call more than once; without a device locale the locale reads "en".
    static void Init() { InitFacade(true, CODE_ENGLISH); }
};

} // namespace Tarn
