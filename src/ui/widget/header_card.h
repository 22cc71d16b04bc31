#pragma once

// HeaderCard: the standard content card of the pages. A Material card (a derived CardTheme:
// colour, radius, elevation) with an optional header tile (title, subtitle, trailing widget)
// on a surface of its own colour, and the body below. Without title and subtitle there is no
// header. A 0.7-wide divider-coloured hairline border appears when the card or the header would
// otherwise melt into the page background.
//
//     auto* card = new HeaderCard(body);
//     card->setTitle("Orders");
//     card->setTrailing(new material::IconButton("more_vert"));
//
// Colours: the given colour, else the scaffold background (light) or the scheme's dim surface
// (dark); the header on the bright surface. Radius: the card theme's. Colour changes animate
// over 200 ms.

#include <QColor>
#include <QMargins>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QVBoxLayout;

namespace material {
class Card;
class Theme;
struct TextStyle;
}

namespace ostrivane {

class ListTileReveal;

class HeaderCard : public QWidget {
    Q_OBJECT
public:
    explicit HeaderCard(QWidget* child = nullptr, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    void setSubtitle(const QString& subtitle);
    // The card takes ownership.
    void setTrailing(QWidget* trailing);
    void setChild(QWidget* child);
    // Space around the card (none by default).
    void setMargin(const QMargins& margin);
    // The card colour; nothing: the default above.
    void setColor(std::optional<QColor> colour);
    // 2 by default; pages use 4 for raised cards.
    void setElevation(double elevation);
    // Picks the title's text style from the theme (for example its large body style); empty:
    // the list tile's own title style.
    using TitleStyle = std::function<material::TextStyle(const material::Theme&)>;
    void setTitleStyle(TitleStyle style);

    QString title() const { return m_title; }
    QString subtitle() const { return m_subtitle; }
    QWidget* child() const { return m_child; }
    double elevation() const { return m_elevation; }
    bool hasHeader() const { return !m_title.isEmpty() || !m_subtitle.isEmpty(); }
    // The header tile, null without a header.
    ListTileReveal* headerTile() const { return m_tile; }
    material::Card* card() const { return m_card; }

    // The look under the theme that applies now.
    QColor cardColour() const;
    QColor headerColour() const;
    double radius() const;
    bool hasBorder() const;

    static QColor cardColourFor(const material::Theme& theme, std::optional<QColor> colour);
    static QColor headerColourFor(const material::Theme& theme);

private:
    class HeaderSurface;
    class Border;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void applyCardStyle();
    void rebuildHeader();
    void restyle();

    QString m_title;
    QString m_subtitle;
    QPointer<QWidget> m_trailing;
    QPointer<QWidget> m_child;
    std::optional<QColor> m_colour;
    double m_elevation = 2;
    TitleStyle m_titleStyle;
    material::Card* m_card = nullptr;
    QVBoxLayout* m_cardLayout = nullptr;
    HeaderSurface* m_header = nullptr;
    ListTileReveal* m_tile = nullptr;
    Border* m_border = nullptr;
};

} // namespace ostrivane
