#pragma once

#include "engine/backend/sdl/TtfFontBackend.h"
#include "engine/core/ClassState.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "tests/src/grid/controller/RoundFixture.h"
#include "tests/support/TestHome.h"

#include <filesystem>
#include <optional>

namespace zvtest {

// Each window run starts from the same fresh home with a quiet round.
class FreshHome {
  public:
    FreshHome() {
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
