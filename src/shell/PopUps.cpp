/*
 * Keeps the table of pop-up registrations by name and passes requests to open one on to the
 * current holder. Add fills the table, Find and Names read it, and Open needs a UI manager with a
 * holder, logging an error otherwise.
 */
#include "src/shell/PopUps.h"

#include "engine/core/Log.h"
#include "engine/ui/TemplateRegistry.h"
#include "src/shell/Managers.h"
#include "src/shell/PopUp.h"
#include "src/shell/UIManager.h"

#include <map>
#include <stdexcept>

namespace zorvane {

namespace {

// Built at first use, so registrations from any translation unit's static initialisation land.
std::map<std::string, PopUps::Entry, std::less<>>& Entries() {
    static std::map<std::string, PopUps::Entry, std::less<>> entries;
    return entries;
}

}  // namespace

void PopUps::Add(const std::string& name, engine::Template<> build, Opening opening) {
    // The registry gets the template first, as the next statement moves it into the entry. A name
    // already in the table makes emplace report false, which throws.
    engine::TemplateRegistry::Register(name, build);
    if (!Entries().emplace(name, Entry{std::move(build), std::move(opening)}).second) {
        throw std::logic_error("pop-up registered twice: " + name);
    }
}

const PopUps::Entry* PopUps::Find(std::string_view name) {
    const auto found = Entries().find(name);
    return found == Entries().end() ? nullptr : &found->second;
}

// The names come out in the map's sorted order, not in order of registration.
std::vector<std::string> PopUps::Names() {
    std::vector<std::string> names;
    for (const auto& entry : Entries()) {
        names.push_back(entry.first);
    }
    return names;
}

void PopUps::Open(std::string_view name) {
    UIManager* ui = Managers::UI();
    if (!ui || !ui->popUps) {
        LOG_ERROR(PopUps, "no pop-up holder to open {} in", name);
        return;
    }
    ui->popUps->Open(name);
}

}  // namespace zorvane
