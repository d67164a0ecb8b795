/*
 * Turns changes in a grid view model into scene objects: once Initialize has subscribed, the
 * model's collections and signals drive the drawing, and pointer clicks go back to the model.
 * There are two drawing paths. Triangle boards put sticks and cells under flatTriGridRoot, placed
 * through the model's edge and cell maps, while other boards put their sticks under gridRoot at
 * the model's slot coordinates. Each drawn stick remembers its object in sceneObject, which is how
 * a later removal finds it. Sticks normally come from the pool, whereas cells are instantiated and
 * destroyed directly.
 */
#include "game/Code/Features/Grid/AbstractGridView.h"

#include <cstdio>

#include "game/Code/Features/Board/BoardObsoleteView.h"
#include "game/Code/Features/Grid/CellView.h"
#include "game/Code/Features/Grid/MatchstickView.h"
#include "game/Code/Features/Grid/NewTriangleGridViewModel.h"
#include "game/Code/Features/Grid/TriCellPointUtils.h"
#include "platform/Core/Errors.h"

namespace Marrowfen::Stickwright::Features::Grid {

using Platform::Engine::Quaternion;
using Platform::Engine::Ref;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

namespace {

// The model's type decides, so classes derived from the triangle model count too, and a null model
// gives false.
bool IsTriangleBoard(const AbstractGridViewModel* model) {
    return dynamic_cast<const NewTriangleGridViewModel*>(model) != nullptr;
}

} // namespace

void AbstractGridView::Initialize(std::shared_ptr<AbstractGridViewModel> gridViewModel) {
    // Old subscriptions go first, so a second call cannot leave two models drawing into one view.
    // A null model therefore detaches the view: nothing stays subscribed, though objects already
    // drawn are left in place.
    _bindings.Dispose();
    _bindings = Platform::Reactive::SubscriptionBag();
    _gridViewModel = std::move(gridViewModel);
    if (!_gridViewModel)
        return;
    ShowTriangleRoot(IsTriangleBoard(_gridViewModel.get()));

    // The handlers hold the view by Ref: a board may outlive the scene for a moment.
    Ref<AbstractGridView> self(this);
    AbstractGridViewModel& m = *_gridViewModel;
    m.Matches.ObserveAdd()
        .Subscribe([self](const auto& e) {
            if (self)
                self->OnMatchAdded(e.Key, e.Value);
        })
        .AddTo(_bindings);
    m.Matches.ObserveRemove()
        .Subscribe([self](const auto& e) {
            if (self)
                self->OnMatchRemoved(e.Value);
        })
        .AddTo(_bindings);
    m.Matches.ObserveReset()
        .Subscribe([self] {
            if (self)
                self->OnMatchesCleared();
        })
        .AddTo(_bindings);
    m.MatchstickPlaces.ObserveAdd()
        .Subscribe([self](const auto& e) {
            if (self)
                self->OnPlaceAdded(e.Value);
        })
        .AddTo(_bindings);
    m.SolutionMatchsticks.ObserveAdd()
        .Subscribe([self](const auto& e) {
            if (self)
                self->OnSolutionStickAdded(e.Value);
        })
        .AddTo(_bindings);
    m.OnBoardReady
        .Subscribe([self] {
            if (self)
                self->OnBoardReady();
        })
        .AddTo(_bindings);
    m.OnClear
        .Subscribe([self] {
            if (self)
                self->OnBoardCleared();
        })
        .AddTo(_bindings);
}

// Clicks that arrive while no model is bound are dropped.
void AbstractGridView::OnPointerClick(Platform::Input::PointerEventData& event) {
    if (_gridViewModel)
        _gridViewModel->OnClick(static_cast<int>(event.button));
}

// Returns an object whatever the name: a pooled copy when the BoardObsoleteView instance has a
// prefab for it, otherwise, or when the pool returns null, a bare object carrying that name. The
// position is local to the parent, and the last float is ignored.
AbstractGridView::SceneObject& AbstractGridView::SpawnAndSet(const std::string& name, SceneObject& parent,
                                                             float x, float y, float z, float) {
    SceneObject* object = nullptr;
    Board::BoardObsoleteView* board = Board::BoardObsoleteView::Instance();
    Ref<SceneObject> prefab;
    if (board != nullptr) {
        if (name == MatchName || name == MatchNameShort)
            prefab = board->MatchPrefab;
        else if (name == PlaceName)
            prefab = board->MatchPlaceSquarePrefab;
    }
    if (prefab) {
        // The pool is required only once a prefab was found; the bare object below does without
        // it.
        if (!poolManagerInst)
            throw Platform::InvalidOperationError("The grid view has no object pool.");
        object = poolManagerInst->spawn(*prefab);
    }
    if (object == nullptr)
        object = &SceneObject::Create(name);
    // A pooled copy went back to the pool keeping its world scale, so it would come out with the
    // previous board's scale on top of its new parent's.
    object->GetTransform().SetParent(&parent.GetTransform(), false);
    object->GetTransform().SetLocalScale(Vector3::One());
    object->GetTransform().SetLocalPosition({x, y, z});
    return *object;
}

// A null parent means gridRoot, which must then be set. A null stick is accepted too: placeholders
// and solution sticks pass one. An object without a MatchstickView is only placed and turned.
AbstractGridView::SceneObject& AbstractGridView::CreateNew(const std::shared_ptr<Domain::Match>& stick,
                                                           const std::string& name, float x, float y,
                                                           float rotation, SceneObject* parent) {
    SceneObject& object = SpawnAndSet(name, parent != nullptr ? *parent : *gridRoot, x, y, 0);
    object.GetTransform().SetLocalRotation(Quaternion::Euler(0, 0, rotation));
    if (auto* view = object.GetComponent<MatchstickView>()) {
        view->Initialize(-1, stick);
        // The width follows the model's match length, or 122 when no model is bound.
        view->setWidth(static_cast<float>(_gridViewModel ? _gridViewModel->MatchLength : 122));
    }
    return object;
}

// Draws one stick of a triangle board. The slot becomes a lattice point, the point and
// slot.position give the edge, and the edge gives the local position; the rotation depends on
// slot.position alone. A missing template throws here, where SpawnAndSet would fall back to a bare
// object, and a null from the pool leaves the stick's sceneObject untouched.
void AbstractGridView::Put2(const std::shared_ptr<Domain::Match>& stick, GridSlot slot) {
    AbstractGridViewModel& m = *_gridViewModel;
    const Platform::TriGrid::TriCellPoint p = TriCellPointUtils::From(slot.column, slot.row, slot.position);
    const float s = m.Scale();
    if (!matchstickPrefab || !poolManagerInst)
        throw Platform::InvalidOperationError("The grid view has no triangle stick template or pool.");
    SceneObject* object = poolManagerInst->spawn(*matchstickPrefab);
    if (object == nullptr)
        return;
    Platform::Engine::Transform& t = object->GetTransform();
    t.SetParent(&flatTriGridRoot->GetTransform(), false);
    if (auto* view = object->GetComponent<MatchstickView>()) {
        view->point = p;
        view->Initialize(-1, stick);
    }
    // The edge map is in the lattice root's own plane, which the board's fit may move and scale.
    const Vector2 at = m.GetEdgePosition(m.GetEdgePoint(p, slot.position));
    t.SetLocalPosition({at.x, at.y, 0});
    t.SetLocalRotation(Quaternion::Euler(0, 0, m.GetRotationByPosition(slot.position)));
    // This is the same scale OnBoardReady gives the cells, so sticks and cells stay in proportion.
    t.SetLocalScale({s, s, 1});
    stick->sceneObject = object;
}

void AbstractGridView::OnMatchAdded(const GridSlot& slot, const std::shared_ptr<Domain::Match>& stick) {
    AbstractGridViewModel& m = *_gridViewModel;
    // Put2 records sceneObject itself, so the triangle path can leave early.
    if (IsTriangleBoard(&m)) {
        Put2(stick, slot);
        return;
    }
    const Vector2 at = m.GetCoordsByGridPosition(slot);
    SceneObject& object = CreateNew(stick, m.MatchHorizontalPrefabName, at.x, at.y,
                                    m.GetRotationByPosition(slot.position), gridRoot.Get());
    stick->sceneObject = &object;
}

// Relies on the sceneObject stored when the stick was added; a null stick, or one that was never
// drawn, is skipped.
void AbstractGridView::OnMatchRemoved(const std::shared_ptr<Domain::Match>& stick) {
    if (stick && stick->sceneObject)
        Despawn(*stick->sceneObject);
}

// Sticks and placeholders go back to the pool; the triangle cells were never pooled, so they are
// destroyed here rather than handed to the pool to find out.
void AbstractGridView::OnMatchesCleared() {
    // Both roots are swept whichever one is showing, so sticks from either drawing path are
    // removed.
    for (const Ref<SceneObject>& root : {gridRoot, flatTriGridRoot}) {
        if (!root)
            continue;
        for (SceneObject* child : root->Children()) {
            if (child->GetComponent<CellView>() != nullptr)
                Platform::Engine::Destroy(child);
            else
                Despawn(*child);
        }
    }
}

void AbstractGridView::OnPlaceAdded(const std::shared_ptr<Domain::MatchstickPlaceModel>& place) {
    AbstractGridViewModel& m = *_gridViewModel;
    const GridSlot slot{place->Column, place->Row, place->Position};
    const Vector2 at = m.GetCoordsByGridPosition(slot);
    SceneObject& object =
        CreateNew(nullptr, m.PlaceHorizontalPrefabName, at.x, at.y, m.GetRotationByPosition(slot.position));
    if (auto* view = object.GetComponent<MatchstickView>()) {
        // A slot no stick can ever reach (outside the figure of a remove puzzle) is left undrawn:
        // the screen fits only the slots in play, and a mark there would promise a move.
        const bool playable = m.IsPlayableSlot(slot);
        // Playability is tested first: an unplayable slot gets 0 even when it is part of the
        // shape, while a playable one gets 0.25 inside the shape and 0.1 outside it. The
        // unplayable placeholder still exists and is linked through View like the others.
        view->SetAlpha(!playable ? 0.0f : place->IsPartOfShape ? 0.25f : 0.1f);
        place->View = Ref<MatchstickView>(view);
    }
}

void AbstractGridView::OnSolutionStickAdded(const std::shared_ptr<Domain::MatchstickPlaceModel>& place) {
    AbstractGridViewModel& m = *_gridViewModel;
    const GridSlot slot{place->Column, place->Row, place->Position};
    const Vector2 at = m.GetCoordsByGridPosition(slot);
    // Solution sticks get their own root, apart from the board's sticks; if solutionRoot is unset,
    // CreateNew receives null and uses gridRoot.
    CreateNew(nullptr, m.MatchHorizontalPrefabName, at.x, at.y, m.GetRotationByPosition(slot.position),
              solutionRoot.Get());
}

void AbstractGridView::OnBoardReady() {
    ShowTriangleRoot(true);
    auto* board = dynamic_cast<NewTriangleGridViewModel*>(_gridViewModel.get());
    // Cells need a triangle model, its lattice, its map and a template; if one is lacking, no
    // cells are made, but the root switch above has already taken place.
    if (board == nullptr || board->MutableGrid() == nullptr || board->Map() == nullptr ||
        cellPrefab.IsEmpty())
        return;
    AbstractGridViewModel::CellLattice& grid = *board->MutableGrid();
    const Platform::TriGrid::TriCellMap& map = *board->Map();
    const float s = board->Scale();
    for (const Platform::TriGrid::TriCellPoint& p : grid.Points()) {
        SceneObject& cell = Platform::Engine::Instantiate(cellPrefab, flatTriGridRoot.Get());
        // The longest name fits: 5 characters for the prefix, up to 11 for each 32-bit number, a
        // comma and the terminator make 29 of the 48.
        char name[48];
        std::snprintf(name, sizeof name, "Cell %d,%d", p.X, p.Y);
        cell.SetName(name);
        Platform::Engine::Transform& t = cell.GetTransform();
        t.SetLocalPosition(map.Position3(p));
        t.SetLocalScale(Vector3::One());
        auto model = std::make_shared<CellViewModel>();
        model->Point = p;
        if (auto* view = cell.GetComponent<CellView>()) {
            view->Initialize(*model);
            view->SetPoint(p);
        }
        // The lattice entry keeps the model alive once the local pointer goes out of scope, and
        // OnBoardCleared starts from these entries to find the cell objects.
        grid[p] = model;
        if (cell.ChildCount() > 0)
            cell.GetChild(0)->GetTransform().SetLocalRotation(
                Quaternion::Euler(0, 0, static_cast<float>(p.I) * 180.0f));
        t.SetLocalScale({s, s, 1});
    }
}

void AbstractGridView::OnBoardCleared() {
    auto* board = dynamic_cast<NewTriangleGridViewModel*>(_gridViewModel.get());
    if (board != nullptr && board->MutableGrid() != nullptr) {
        AbstractGridViewModel::CellLattice& grid = *board->MutableGrid();
        // The entry is tested before its CellObject, so lattice points without a model are passed
        // over.
        for (const Platform::TriGrid::TriCellPoint& p : grid.Points())
            if (grid[p] && grid[p]->CellObject)
                Platform::Engine::Destroy(grid[p]->CellObject.Get());
    }
    // This part runs for every kind of board and destroys the children of the triangle root,
    // sticks included, instead of handing them to the pool.
    if (flatTriGridRoot)
        for (SceneObject* child : flatTriGridRoot->Children())
            Platform::Engine::Destroy(child);
}

// With both roots set, exactly one is active afterwards; a root that is not set is skipped.
void AbstractGridView::ShowTriangleRoot(bool triangle) {
    if (gridRoot)
        gridRoot->SetActive(!triangle);
    if (flatTriGridRoot)
        flatTriGridRoot->SetActive(triangle);
}

// Callers need not check for a pool, since without one the object is destroyed. In both cases they
// must treat it as gone afterwards.
void AbstractGridView::Despawn(SceneObject& object) {
    if (poolManagerInst)
        poolManagerInst->despawn(&object);
    else
        Platform::Engine::Destroy(object);
}

} // namespace Marrowfen::Stickwright::Features::Grid
