#pragma once

// A circle holding a person's initials or an image, painted from `CircleAvatarTheme`
// (background, letter colour and style, radius). An image is drawn centred at its own size
// (the avatar's diameter when none is given), clipped to the circle.

#include <material/theme.h>

#include <QIcon>
#include <QWidget>

#include <functional>

namespace material {

class CircleAvatar : public QWidget {
    Q_OBJECT
public:
    using StyleOverride = std::function<CircleAvatarTheme(const Theme&)>;

    explicit CircleAvatar(const QString& letters = {}, QWidget* parent = nullptr);

    void setLetters(const QString& letters);
    QString letters() const { return m_letters; }
    // `size` 0: as large as the circle.
    void setImage(const QIcon& image, double size = 0);
    bool hasImage() const { return !m_image.isNull(); }
    // The circle's radius; 0 keeps the style's.
    void setRadius(double radius);
    double radius() const;
    void setStyleOverride(StyleOverride style);
    CircleAvatarTheme resolvedStyle() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString m_letters;
    QIcon m_image;
    double m_imageSize = 0;
    double m_radius = 0;
    StyleOverride m_style;
};

} // namespace material
