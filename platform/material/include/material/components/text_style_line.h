#pragma once

// One line of text shown in one TextStyle of the theme (a text theme's style, for example
// `Theme::textTheme`'s displayLarge): font and colour follow the live theme. With the size
// shown, the line reads its prefix, the style's font size with no decimals and ")", so a
// text-scale change updates the number at once.

#include <material/theme.h>

#include <QLabel>

namespace material {

class TextStyleLine : public QLabel {
    Q_OBJECT
public:
    using StyleMember = TextStyle TextTheme::*;
    using ThemeMember = TextTheme Theme::*;

    TextStyleLine(const QString& text, StyleMember style, ThemeMember textTheme = &Theme::textTheme,
                  QWidget* parent = nullptr);

    // Appends "<size>)" to the text.
    void setShowsSize(bool shows);
    bool showsSize() const { return m_showsSize; }
    void setPrefix(const QString& text);
    TextStyle resolvedStyle() const;

protected:
    void changeEvent(QEvent*) override;

private:
    void refresh();

    QString m_prefix;
    StyleMember m_style;
    ThemeMember m_textTheme;
    bool m_showsSize = false;
    bool m_refreshing = false;
};

} // namespace material
