#pragma once

#include <functional>

class QWidget;

namespace ostrivane {

// Runs `work` once, on the event loop, right after the first paint of a widget inside `root`
// has finished, so that start-up work the first frame does not need comes after it. Should
// nothing paint (a hidden window, a test), it runs after one second all the same.
void afterFirstFrame(QWidget* root, std::function<void()> work);

} // namespace ostrivane
