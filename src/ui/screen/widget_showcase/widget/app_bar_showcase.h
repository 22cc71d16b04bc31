#pragma once

// Previews of the app bars: the four top bars in front of page content, the two tab bars and
// the bottom app bar. They take every look from the ambient theme and act on nothing.

#include <QWidget>

namespace ostrivane {

// Four bars 8 apart, each in front of a strip of content: "AppBar", and the scrolling bars
// "SliverAppBar" (toolbar 56), "SliverAppBar.medium" and "SliverAppBar.large" (pinned,
// toolbar 64), each in its own scroll view sized to the bar.
class AppBarShowcase : public QWidget {
    Q_OBJECT
public:
    explicit AppBarShowcase(QWidget* parent = nullptr);
};

// An app bar 130 high on the effective app-bar colour, with a bottom tab bar.
class TabBarForAppBarShowcase : public QWidget {
    Q_OBJECT
public:
    explicit TabBarForAppBarShowcase(bool showExplanation = true, QWidget* parent = nullptr);
};

// A tab bar 70 high on the scheme's surface colour.
class TabBarForBackgroundShowcase : public QWidget {
    Q_OBJECT
public:
    explicit TabBarForBackgroundShowcase(bool showExplanation = true, QWidget* parent = nullptr);
};

// A bottom app bar with three inert icon buttons.
class BottomAppBarShowcase : public QWidget {
    Q_OBJECT
public:
    explicit BottomAppBarShowcase(bool showExplanation = true, QWidget* parent = nullptr);
};

} // namespace ostrivane
