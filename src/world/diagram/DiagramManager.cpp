/*
 * Creates, finds and deletes script diagrams by ID; the table owns each one and numbers it from
 * the shared counter g_lastDiagramID.
 */
#include "world/diagram/DiagramManager.h"

#include <memory>

#include "core/scene/Scene.h"

namespace QNDIAGRAMMANAGER {

uint32_t g_lastDiagramID = 0;
QNID::IdTable<qn_CDiagram, QNID::NeverReset> g_diagramMap(g_lastDiagramID);

uint32_t CreateDiagram() {
    auto diagram = std::make_unique<qn_CDiagram>();
    diagram->Create(QNSCENEMANAGER::GetObjectLayerNode());  // kept even without a layer
    return g_diagramMap.Add(std::move(diagram));
}

void DeleteDiagram(uint32_t id) {
    qn_CDiagram* diagram = g_diagramMap.Find(id);
    if (!diagram) return;
    // Must come before Erase: the parent holds its own reference, so the drawing would otherwise
    // stay on screen.
    diagram->Destroy();
    g_diagramMap.Erase(id);
}

qn_CDiagram* GetDiagramPtr(uint32_t id) {
    return g_diagramMap.Find(id);
}

}  // namespace QNDIAGRAMMANAGER
