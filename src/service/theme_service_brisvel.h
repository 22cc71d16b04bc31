#pragma once

#include "service/theme_service.h"

#include <boxstore/box.h>
#include <boxstore/file_layer.h>

#include <QString>

#include <memory>

namespace ostrivane {

// The settings store on one box of the box store, in the application-support directory.
class ThemeServiceBrisvel : public ThemeService {
public:
    static constexpr const char* kDefaultBoxName = "corvalinth_dashboard";

    explicit ThemeServiceBrisvel(const QString& boxName = QString::fromLatin1(kDefaultBoxName),
                                 std::shared_ptr<boxstore::FileLayer> files = boxstore::FileLayer::posix());
    ~ThemeServiceBrisvel() override;

    // Registers the adapters, asks for the application-support directory and opens the box.
    // Throws StoreOpenError; a second call fails.
    void init() override;
    StoredValue loadStored(const QString& key, const StoredValue& defaultValue, const StoredKind& kind) override;
    void saveStored(const QString& key, const StoredValue& value) override;

    void registerBrisvelAdapters();

    QString boxName() const { return m_boxName; }
    // The open box, or nullptr before init.
    boxstore::Box* box() const { return _brisvelBox.get(); }

private:
    QString m_boxName;
    std::shared_ptr<boxstore::FileLayer> m_files;
    boxstore::BoxStore m_store;
    std::unique_ptr<boxstore::Box> _brisvelBox;
};

// The text of a stored value in the error lines: "null", "12.0", "ThemeMode.dark", ...
QString storedValueText(const StoredValue& value);

} // namespace ostrivane
