/*
 * Builds the main form and one wiring object per feature around it, then adds what concerns the
 * form as a whole: the table decorator, the program's end and the settings.
 */
#include "desk/desk.h"

#include <QCoreApplication>

#include "app/statusnote.h"
#include "app/tform1.h"
#include "app/zoom.h"
#include "desk/actionwiring.h"
#include "desk/latticewiring.h"
#include "desk/librarywiring.h"
#include "desk/manualwiring.h"
#include "desk/mapswiring.h"
#include "desk/picturewiring.h"
#include "desk/structurewiring.h"
#include "tablewin/tform2.h"

// Every wiring takes *form_, so the form has to be built first; the order of the members in the
// class decides this, not the order of this list. It is also the order in which the wirings reach
// the menus.
Desk::Desk(QSettings *settings)
    : form_(std::make_unique<TForm1>()),
      library_(std::make_unique<LibraryWiring>(*form_, settings)),
      structure_(std::make_unique<StructureWiring>(*form_)),
      lattice_(std::make_unique<LatticeWiring>(*form_)),
      pictures_(std::make_unique<PictureWiring>(*form_)),
      manual_(std::make_unique<ManualWiring>(*form_)),
      maps_(std::make_unique<MapsWiring>(*form_)),
      action_(std::make_unique<ActionWiring>(*form_)) {
    ConfirmCopies(*form_);
    form_->SetTableDecorator(&AddClassNumbers);
    // Closing the main window ends the program, whatever else is open.
    QObject::connect(form_.get(), &TForm1::closed, QCoreApplication::instance(), &QCoreApplication::quit,
                     Qt::QueuedConnection);
    if (settings) {
        form_->TableWindow()->SetSettings(settings);
        form_->ViewZoom()->SetSettings(settings);
    }
}

// Defined here because unique_ptr needs the complete wiring types to delete them.
Desk::~Desk() = default;

GroupExchange &Desk::Exchange() const { return library_->Exchange(); }
