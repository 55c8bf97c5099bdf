#pragma once
// The program composed: the main window and every feature wired into it.
// Features reach the main window through its accessors and signals only.
#include <memory>

class ActionWiring;
class GroupExchange;
class LatticeWiring;
class LibraryWiring;
class ManualWiring;
class MapsWiring;
class PictureWiring;
class QSettings;
class StructureWiring;
class TForm1;

class Desk {
public:
    // settings keeps the user's choices; null: nothing is remembered.
    explicit Desk(QSettings *settings = nullptr);
    ~Desk();
    Desk(const Desk &) = delete;
    Desk &operator=(const Desk &) = delete;

    TForm1 &Form() const { return *form_; }
    GroupExchange &Exchange() const;
    StructureWiring &Structure() const { return *structure_; }
    LatticeWiring &Lattice() const { return *lattice_; }
    PictureWiring &Pictures() const { return *pictures_; }
    ManualWiring &Manual() const { return *manual_; }
    MapsWiring &Maps() const { return *maps_; }
    ActionWiring &Action() const { return *action_; }

private:
    // Declared first, destroyed last: the features let go of it before.
    std::unique_ptr<TForm1> form_;
    std::unique_ptr<LibraryWiring> library_;
    std::unique_ptr<StructureWiring> structure_;
    std::unique_ptr<LatticeWiring> lattice_;
    std::unique_ptr<PictureWiring> pictures_;
    std::unique_ptr<ManualWiring> manual_;
    std::unique_ptr<MapsWiring> maps_;
    std::unique_ptr<ActionWiring> action_;
};
