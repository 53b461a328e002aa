/*
 * Imitates a sudden kill: the data directory is copied before close() and copied back over
 * whatever closing wrote, before relaunching.
 */
#include "tests/mainscreen/HudTest.h"

#include <filesystem>

void HudTest::killAndRelaunch() {
    namespace fs = std::filesystem;
    const TempDirectory snapshot;
    fs::copy(dataDirectory.path(), snapshot.path(), fs::copy_options::recursive);
    driver.close();
    fs::copy(snapshot.path(), dataDirectory.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    driver.launch();
    waitForMainScene();
}
