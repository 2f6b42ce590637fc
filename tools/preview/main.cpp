/*
 * Turns resource paths from the command line into one PNG contact sheet: each argument is expanded
 * to items, the items are gathered in argument order, then drawn and saved in one go.
 */
#include "ContactSheet.h"
#include "app/Registration.h"
#include "engine/render/RenderContext.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    // argc counts the program name, so 3 means an output file plus one path.
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: greenstripe-preview OUT.png PATH...\n"
                     "  Draws templates, models and sprites by resource path (or all under a folder)\n"
                     "  onto a labelled contact sheet. RIDER+PATH puts hats on a rider (maya, ... or riders).\n");
        return 2;
    }
    std::string error;
    // Declared before the sheet, so it is destroyed after it.
    auto context = Engine::RenderContext::Create(&error);
    if (!context) {
        std::fprintf(stderr, "greenstripe-preview: %s\n", error.c_str());
        return 1;
    }
    App::ConfigureResources();
    App::RegisterComponents();

    Preview::ContactSheet sheet;
    std::vector<Preview::Item> items;
    for (int i = 2; i < argc; ++i) {
        auto found = sheet.Expand(argv[i], error);
        // One argument that expands to nothing ends the run before any PNG is written.
        if (found.empty()) {
            std::fprintf(stderr, "greenstripe-preview: %s\n", error.c_str());
            return 1;
        }
        items.insert(items.end(), found.begin(), found.end());
    }
    if (!sheet.Draw(items).SavePng(argv[1])) return 1;
    std::printf("%s: %zu items\n", argv[1], items.size());
    return 0;
}
