#pragma once

#include "engine/backend/sdl/TtfFontBackend.h"
#include "engine/core/ClassState.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "tests/src/grid/controller/RoundFixture.h"
#include "tests/support/TestHome.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace zvtest {

// Each window run starts from the same fresh home with a quiet round and no data server: the
// language check then fails in the frame it starts, so the round begins on the same frame in
// the window and in a replay (a name lookup's answer lands on whatever frame it comes back).
class FreshHome {
  public:
    FreshHome() {
        setenv("ZORVANE_SERVER_DATABASEURL", "", 1);
        engine::ClassState::ResetAll();
        engine::TtfFontBackend::InstallShared();
        engine::Paths::Configure(home.Path());
        engine::Prefs::Open(home.Path() / "prefs.sqlite");
        PrepareQuietRound(true);
        engine::Prefs::Save();
    }
    ~FreshHome() {
        engine::Prefs::Close();
        engine::Paths::Configure(std::nullopt);
    }
    const std::filesystem::path& Path() const { return home.Path(); }

  private:
    TestHome home;
};

}  // namespace zvtest
