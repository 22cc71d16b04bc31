#pragma once

// Radio and RadioGroup: radio buttons painted from RadioTheme (Theme::radio). A radio stands
// for one value; it shows itself selected exactly while its group's value equals its value, so
// two radios of the same value are marked together. Choosing a radio sets the group's value;
// choosing the selected one again changes nothing unless the radio is toggleable, which then
// clears the group. Space or Enter chooses it.

#include <QAbstractButton>
#include <QObject>
#include <QVariant>

#include <functional>

namespace material {

class InteractionTracker;
class Theme;
struct RadioTheme;

// The one value shared by a set of radios; an invalid QVariant means none is chosen.
class RadioGroup : public QObject {
    Q_OBJECT
public:
    explicit RadioGroup(QObject* parent = nullptr);
    explicit RadioGroup(const QVariant& value, QObject* parent = nullptr);

    QVariant value() const { return m_value; }
    void setValue(const QVariant& value);

signals:
    void valueChanged(const QVariant& value);

private:
    QVariant m_value;
};

class Radio : public QAbstractButton {
    Q_OBJECT
public:
    using StyleOverride = std::function<RadioTheme(const Theme&)>;

    explicit Radio(const QVariant& value, RadioGroup* group = nullptr, QWidget* parent = nullptr);

    QVariant value() const { return m_value; }
    RadioGroup* group() const { return m_group; }
    void setGroup(RadioGroup* group);

    // A toggleable radio clears the group when chosen while selected.
    void setToggleable(bool toggleable) { m_toggleable = toggleable; }
    bool isToggleable() const { return m_toggleable; }

    void setStyleOverride(StyleOverride style);
    RadioTheme style() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
    void nextCheckState() override;

private:
    void sync();

    InteractionTracker* m_tracker = nullptr;
    RadioGroup* m_group = nullptr;
    QMetaObject::Connection m_groupConnection;
    StyleOverride m_override;
    QVariant m_value;
    bool m_toggleable = false;
};

} // namespace material
