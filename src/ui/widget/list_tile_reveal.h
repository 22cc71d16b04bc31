#pragma once

// The header tile of a HeaderCard: a list tile with a title, a subtitle and a trailing widget,
// and a reveal area below it that this simple form never opens. The settings screens have a
// richer tile of the same name that does open.

#include <QWidget>

namespace material {
class ListTile;
}

namespace ostrivane {

class ListTileReveal : public QWidget {
    Q_OBJECT
public:
    explicit ListTileReveal(const QString& title = {}, const QString& subtitle = {}, QWidget* trailing = nullptr,
                            QWidget* parent = nullptr);

    material::ListTile* tile() const { return m_tile; }
    // Always false: nothing opens below this tile.
    bool isOpen() const { return m_isOpen; }

private:
    material::ListTile* m_tile = nullptr;
    bool m_isOpen = false;
};

} // namespace ostrivane
