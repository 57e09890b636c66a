#pragma once
#include <cairo.h>

// The build-up frames of the system diagram: office, exchange, data link and the computer running
// Voxtally. Each flag adds one part; frames that differ in one flag are otherwise pixel-identical.
// The extensions, their connections and the operator station stand faintly in their places until
// their flags are set.
struct DiagramParts {
    bool linkCallout = false;
    bool extensions = false;
    bool extensionArrows = false;
    bool operatorStation = false;
    bool callsOnScreen = false;
    bool recordTags = false;
    bool linkLit = false;
};

constexpr int kDiagramWidth = 924;
constexpr int kDiagramHeight = 665;

void drawDiagram(cairo_t* cr, const DiagramParts& parts);
