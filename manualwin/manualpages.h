#pragma once
// The guide behind "Hilfe → Handbuch …": a page for the tasks, then one page
// per menu, each with what its entries do and one worked example. A new page is one more entry in
// ManualPages().
#include <QString>
#include <vector>

struct ManualPage {
    QString title;  // the menu's name, as in the menu bar, or "Teil-Aufgaben"
    QString html;   // the page, in the subset of HTML that QTextDocument reads
};

const std::vector<ManualPage> &ManualPages();

// Every page one after the other, each headed by its title: what is printed.
QString ManualAsOneDocument();
