#pragma once

namespace engine {
class Scene;
}

namespace zorvane {

// The main scene's accounts: the item store (whose Init reads "data" at start), the cloud save
// and login, the registration and the forgotten-password request, wired to the round, the
// learning list and the views a reload restarts.
void BuildAccounts(engine::Scene& scene);

}  // namespace zorvane
