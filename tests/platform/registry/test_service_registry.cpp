/*
 * Pins how the service registry holds its entries: they are found by the type they were registered
 * under, listed in registration order and destroyed in reverse. The fake services append their
 * names to a list reached through g_destroyed, which each test points at a local vector first and
 * clears after reset().
 */
#include "support/test_main.h"

#include <registry/service_registry.h>

#include <QObject>
#include <QTest>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The destructors below write through this without a null check, so it must point at a live vector
// whenever one of them runs.
std::vector<std::string>* g_destroyed = nullptr;

struct Store {
    virtual ~Store() = default;
    virtual int answer() const = 0;
};
struct FileStore : Store {
    ~FileStore() override { g_destroyed->push_back("FileStore"); }
    int answer() const override { return 42; }
};
struct Router {
    ~Router() { g_destroyed->push_back("Router"); }
};
struct Controller {
    // Holds a reference, so the Store must outlive the Controller; destruction in reverse order of
    // registration gives that.
    explicit Controller(Store& s) : store(s) {}
    ~Controller() { g_destroyed->push_back("Controller"); }
    Store& store;
};

} // namespace

class TestServiceRegistry : public QObject {
    Q_OBJECT
private slots:
    void holdsInstancesByRegisteredTypeInOrder()
    {
        // Declared before the registry so that it outlives it, even when a failed check returns
        // early.
        std::vector<std::string> destroyed;
        g_destroyed = &destroyed;
        registry::ServiceRegistry services;
        Router& router = services.registerSingleton(std::make_unique<Router>());
        services.registerSingleton<Store>(std::make_unique<FileStore>());
        services.registerSingleton(std::make_unique<Controller>(services.get<Store>()));

        QCOMPARE(&services.get<Router>(), &router);
        QCOMPARE(services.get<Store>().answer(), 42);
        QCOMPARE(&services.get<Controller>().store, &services.get<Store>());
        QVERIFY(!services.isRegistered<FileStore>()); // only under the type it was registered as
        QCOMPARE(services.size(), std::size_t(3));
        const auto types = services.types();
        QVERIFY(types[0] == std::type_index(typeid(Router)));
        QVERIFY(types[1] == std::type_index(typeid(Store)));
        QVERIFY(types[2] == std::type_index(typeid(Controller)));

        services.reset();
        QCOMPARE(destroyed, (std::vector<std::string>{"Controller", "FileStore", "Router"}));
        QCOMPARE(services.size(), std::size_t(0));
        g_destroyed = nullptr;
    }

    void refusesMissingAndDuplicateEntries()
    {
        std::vector<std::string> destroyed;
        g_destroyed = &destroyed;
        registry::ServiceRegistry services;
        QVERIFY(services.find<Router>() == nullptr);
        QVERIFY_THROWS_EXCEPTION(std::logic_error, services.get<Router>());
        services.registerSingleton(std::make_unique<Router>());
        // The refused Router is destroyed too and appends its name, so the list is needed here as
        // well.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, services.registerSingleton(std::make_unique<Router>()));
        QCOMPARE(services.size(), std::size_t(1));
        // No Controller is registered yet, so this throws for the null pointer and not for a
        // duplicate.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, services.registerSingleton(std::unique_ptr<Controller>()));
        services.reset();
        g_destroyed = nullptr;
    }
};

OSTRIVANE_TEST_CORE_MAIN(TestServiceRegistry)
#include "test_service_registry.moc"
