#pragma once

// The carousel showcase page: one card holding a hero carousel of six fetched pictures (the
// large slot starts on the second), a strip of colour swatches, a row of device cards, and an
// uncontained row of twenty cards. The pictures come from the configured picture address; a
// picture that does not arrive leaves its item showing only its texts.

#include "ui/screen/widget_showcase/showcase_page.h"

#include <QColor>
#include <QImage>
#include <QUrl>

class QNetworkAccessManager;

namespace material {
class Carousel;
class CarouselController;
}

namespace ostrivane {

class HeaderCard;
class NetworkPictureLoader;

// The six hero pictures.
enum class ImageInfo { image0, image1, image2, image3, image4, image5 };
QString imageInfoTitle(ImageInfo info);
QString imageInfoSubtitle(ImageInfo info);
QString imageInfoUrl(ImageInfo info);

// The device cards: label, icon, colour on background.
enum class CardInfo { camera, lighting, climate, wifi, media, security, safety, more };
QString cardInfoLabel(CardInfo info);
QString cardInfoIcon(CardInfo info);
QColor cardInfoColour(CardInfo info);
QColor cardInfoBackground(CardInfo info);

// The 18 shade-500 swatches the strip and the uncontained cards cycle through.
QColor carouselSwatch(int index);

// A hero item: the picture cover-cropped to 7/8 of the window's width, centred and clipped to
// the item, with its title and subtitle over the bottom-start corner.
class HeroLayoutCard : public QWidget {
    Q_OBJECT
public:
    HeroLayoutCard(ImageInfo info, QUrl pictureUrl, QWidget* parent = nullptr);
    QString title() const { return m_title; }
    QString subtitle() const { return m_subtitle; }
    QUrl pictureUrl() const { return m_url; }
    bool hasPicture() const { return !m_picture.isNull(); }
    void setPicture(const QImage& picture);
    // The width the picture is fitted to.
    double pictureWidth() const;

    static constexpr int kPadding = 18;
    static constexpr int kGap = 10;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_title;
    QString m_subtitle;
    QUrl m_url;
    QImage m_picture;
    QImage m_scaled;
};

// A card of the uncontained row: a swatch at half opacity with its white label.
class UncontainedLayoutCard : public QWidget {
    Q_OBJECT
public:
    UncontainedLayoutCard(int index, const QString& label, QWidget* parent = nullptr);
    QString label() const { return m_label; }
    QColor colour() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_label;
    QColor m_colour;
};

class CarouselsWidgetWidget : public QWidget {
    Q_OBJECT
public:
    // `manager` is the caller's (tests hand their own); `pictureBase` the address the six
    // pictures are fetched under.
    CarouselsWidgetWidget(ShowcasePage* page, QNetworkAccessManager* manager, const QUrl& pictureBase,
                          QWidget* parent = nullptr);
    ~CarouselsWidgetWidget() override;

    HeaderCard* card() const { return m_card; }
    material::Carousel* heroCarousel() const { return m_hero; }
    material::Carousel* stripCarousel() const { return m_strip; }
    material::Carousel* deviceCarousel() const { return m_devices; }
    material::Carousel* uncontainedCarousel() const { return m_uncontained; }
    material::CarouselController* carouselController() const { return m_controller; }
    NetworkPictureLoader* loader() const { return m_loader; }

    static constexpr int kGap = 20;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void fitHero();

    HeaderCard* m_card = nullptr;
    material::Carousel* m_hero = nullptr;
    material::Carousel* m_strip = nullptr;
    material::Carousel* m_devices = nullptr;
    material::Carousel* m_uncontained = nullptr;
    material::CarouselController* m_controller = nullptr;
    NetworkPictureLoader* m_loader = nullptr;
    QWidget* m_window = nullptr;
};

class CarouselsWidgetScreen : public ShowcasePage {
    Q_OBJECT
public:
    explicit CarouselsWidgetScreen(QWidget* parent = nullptr);
    // For tests: another access manager and picture address.
    CarouselsWidgetScreen(QNetworkAccessManager* manager, const QUrl& pictureBase, QWidget* parent = nullptr);
    CarouselsWidgetWidget* body() const { return m_body; }

private:
    CarouselsWidgetWidget* m_body;
};

} // namespace ostrivane
