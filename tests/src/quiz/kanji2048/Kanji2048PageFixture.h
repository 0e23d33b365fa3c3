#pragma once

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "src/quiz/Kanji2048Controller.h"
#include "src/shell/ShellLooks.h"
#include "tests/src/quiz/model/BoardPicture.h"

#include <vector>

namespace zvtest {

// The kanji 2048 page on an overlay canvas of its own over the given scene, as the bonus pop-up
// shows it, starting on `rows` when given; the results it completes with are kept.
class Kanji2048Host {
  public:
    zorvane::Kanji2048Controller& Open(engine::Scene& scene,
                                       const zorvane::BoardRows& rows = {"", "", "", ""}) {
        engine::Node& canvas = scene.CreateNode("Kanji2048Canvas");
        canvas.SetActive(false);
        canvas.AddComponent<engine::Canvas>().sortingOrder = 150;
        canvas.AddComponent<engine::CanvasScaler>();
        engine::UiBuilder().Panel(canvas, "Dim", zorvane::ShellLooks::Get().dim).Stretch();
        zorvane::Kanji2048Controller& page =
            engine::Instantiate(zorvane::Kanji2048Controller::Template, canvas);
        zorvane::Place(page.startBoard, rows);
        page.onComplete = [this](const zorvane::Kanji2048Controller::Result& result) {
            results.push_back(result);
        };
        canvas.SetActive(true);
        return page;
    }

    std::vector<zorvane::Kanji2048Controller::Result> results;
};

}  // namespace zvtest
