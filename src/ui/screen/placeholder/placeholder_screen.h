#pragma once

// The page shown for a route whose real page is not built yet: its heading and the screen
// type it would lay itself out for. The screen type follows the page's own width.

#include <QString>
#include <QWidget>

class QLabel;

namespace ostrivane {

class PlaceholderScreen : public QWidget {
    Q_OBJECT
public:
    enum class Heading { text, key };

    PlaceholderScreen(const QString& pageClass, const QString& heading, Heading kind, QWidget* parent = nullptr);

    QString pageClass() const { return m_pageClass; }
    // The heading as shown (translated when it is a key).
    QString headingText() const;
    // The screen type for the page's own width, in lower case: "mobile", "tablet", "desktop".
    QString screenTypeName() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QString m_pageClass;
    QString m_heading;
    Heading m_kind;
    QString m_screenType;
    QLabel* m_headingLabel = nullptr;
    QLabel* m_typeLabel = nullptr;
};

} // namespace ostrivane
