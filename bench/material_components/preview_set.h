#pragma once

class QWidget;

// The button and selection previews of the component catalogue, flowing in rows (the
// measured window shows them all at once). Returns their container, not yet shown.
QWidget* buildPreviewSet();

// How many previews buildPreviewSet() makes.
int previewCount();
