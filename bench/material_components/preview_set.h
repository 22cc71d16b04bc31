#pragma once

class QWidget;

// The button and selection previews of the component catalogue, each in its own row of a
// column, as the catalogue places them. Returns the column (not yet shown).
QWidget* buildPreviewSet();

// How many previews buildPreviewSet() makes.
int previewCount();
