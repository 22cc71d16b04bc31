#pragma once

// ExplanationHeader: the heading and the short explanation above a catalogue preview. The
// heading is set in the theme's titleMedium style at size 13, the explanation in bodyMedium at
// size 12 in bodySmall's colour (Theme::textTheme). A preview built with its explanation off
// (the settings panels) shows nothing here, and the header takes no room. Without a heading
// only the explanation shows. Both texts start at the start edge (the right in right to left).

#include <QString>
#include <QWidget>

class QLabel;

namespace material {

class ExplanationHeader : public QWidget {
    Q_OBJECT
public:
    static constexpr double headingSize = 13;
    static constexpr double textSize = 12;

    ExplanationHeader(const QString& heading, const QString& text, bool shown = true, QWidget* parent = nullptr);

    QString heading() const;
    QString text() const;
    bool isShown() const { return m_shown; }
    // Off: the header hides itself, so layouts leave no gap for it.
    void setShown(bool shown);

    QLabel* headingLabel() const { return m_heading; }
    QLabel* textLabel() const { return m_text; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void restyle();
    void align();

    QLabel* m_heading;
    QLabel* m_text;
    bool m_shown;
};

} // namespace material
