#pragma once

// A picker for a nullable theme enumeration: a reveal tile showing the current choice with a
// swatch at its end; a tap opens a pop-up list under the tile whose first item is the default
// (null) and the others the members in their stored order.
#include "ui/widget/universal/list_tile_reveal.h"

#include <material/components/popup_list.h>
#include <scheme/scheme_enums.h>

#include <QPointer>

namespace ostrivane {
class ColorSchemeBox;
}

namespace ostrivane::universal {

// A Material icon painted in one colour, centred.
class GlyphIcon : public QWidget {
public:
    explicit GlyphIcon(QWidget* parent = nullptr);
    void setGlyph(const QString& name, const QColor& colour);
    QString name() const { return m_name; }
    QSize sizeHint() const override { return {24, 24}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString m_name;
    QColor m_colour;
};

class EnumPopupMenuBase : public ListTileReveal {
    Q_OBJECT
public:
    struct Member {
        QString label;
        QString icon;
    };

    explicit EnumPopupMenuBase(const QString& title, const QString& defaultItemLabel, QWidget* parent = nullptr);

    void setMembers(const QList<Member>& members);
    void setIndexValue(std::optional<int> index);
    std::optional<int> indexValue() const { return m_index; }
    // Shown in the tile in place of the default item's label.
    void setDefaultLabel(std::optional<QString> label);
    void setOnIndexChanged(std::function<void(std::optional<int>)> onChanged) { m_onChanged = std::move(onChanged); }

    // The tile's subtitle now.
    QString subtitleText() const;
    // The item highlighted when the menu opens.
    int initialItem() const;
    QString itemLabel(int item) const;
    // Opens the menu (only while enabled).
    void openMenu();
    material::PopupList* menu() const { return m_menu; }
    ColorSchemeBox* swatch() const { return m_swatch; }
    QString swatchIcon() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void refresh();
    QList<Member> m_members;
    QString m_defaultItemLabel;
    std::optional<QString> m_defaultLabel;
    std::optional<int> m_index;
    std::function<void(std::optional<int>)> m_onChanged;
    ColorSchemeBox* m_swatch;
    GlyphIcon* m_icon;
    QPointer<material::PopupList> m_menu;
};

// E needs label(E) and iconName(E) found by argument lookup.
template <class E>
class EnumPopupMenu : public EnumPopupMenuBase {
public:
    explicit EnumPopupMenu(const QString& title, const QString& defaultItemLabel = QStringLiteral("Default (Off)"),
                           QWidget* parent = nullptr)
        : EnumPopupMenuBase(title, defaultItemLabel, parent)
    {
        QList<Member> members;
        for (int i = 0; i < scheme::memberCount<E>(); ++i) {
            const E e = *scheme::enumFromIndex<E>(i);
            members.append({label(e), iconName(e)});
        }
        setMembers(members);
    }

    void setValue(std::optional<E> value)
    {
        setIndexValue(value ? std::optional<int>(scheme::enumIndex(*value)) : std::nullopt);
    }
    void setOnChanged(std::function<void(std::optional<E>)> onChanged)
    {
        setOnIndexChanged([f = std::move(onChanged)](std::optional<int> i) {
            if (f) f(i ? scheme::enumFromIndex<E>(*i) : std::nullopt);
        });
    }
};

} // namespace ostrivane::universal
