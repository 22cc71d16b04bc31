#pragma once

// Snack-bar and banner previews. Their messages go through the messenger of the page that
// holds them (the bottom and top edges of the shell's content area), not into the preview.
// - SnackBarShowcase: two inline imitations ("A floating SnackBar", "A fixed SnackBar"), each
//   followed by a button that shows a real one with "Undo" and a close icon for 3 s; each
//   button counts its own presses into the text.
// - MaterialBannerShowcase: an inline banner at elevation 3, then two buttons that queue
//   banners at the page's top, numbered with one shared count.
// - MaterialBannerSnackBarShowcase: both, one under the other.

#include <QWidget>

namespace material {
class MaterialBanner;
class SnackBar;
}

namespace ostrivane {

class SnackBarShowcase : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDurationMs = 3000;

    explicit SnackBarShowcase(QWidget* parent = nullptr);

    int floatingCount() const { return m_floating; }
    int fixedCount() const { return m_fixed; }

private:
    void showDemoSnackBar(bool floating, const QString& text);

    int m_fixed = 0;
    int m_floating = 0;
};

class MaterialBannerShowcase : public QWidget {
    Q_OBJECT
public:
    explicit MaterialBannerShowcase(QWidget* parent = nullptr);

    int bannerCount() const { return m_count; }
    material::MaterialBanner* inlineBanner() const { return m_inline; }

private:
    void showDemoMaterialBanner(bool twoActions, const QString& text);

    int m_count = 0;
    material::MaterialBanner* m_inline;
};

class MaterialBannerSnackBarShowcase : public QWidget {
    Q_OBJECT
public:
    explicit MaterialBannerSnackBarShowcase(QWidget* parent = nullptr);
};

} // namespace ostrivane
