// Lo strato di console per Windows: tasti con _getch e pulizia con le funzioni
// della console, nessun comando dell'interprete (system("cls") eseguirebbe
// l'interprete indicato da una variabile d'ambiente).

#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <conio.h>
#include <windows.h>

#include <iostream>

#include "console/console.h"
#include "console/flusso.h"

namespace console {

namespace {

bool tastiDallaConsole = false;
bool schermoConsole = false;

constexpr int ctrlZ = 26;

bool eUnaConsole(DWORD quale) {
    DWORD modo = 0;
    return GetConsoleMode(GetStdHandle(quale), &modo) != 0;
}

}  // namespace

void pulisci() {
    if (!schermoConsole) {
        return;
    }
    std::cout.flush();
    const HANDLE schermo = GetStdHandle(STD_OUTPUT_HANDLE);
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (GetConsoleScreenBufferInfo(schermo, &info) == 0) {
        return;
    }
    // tutto il buffer a spazi con i colori attuali, cursore in alto a sinistra
    const DWORD celle = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
    const COORD origine{0, 0};
    DWORD scritte = 0;
    FillConsoleOutputCharacterA(schermo, ' ', celle, origine, &scritte);
    FillConsoleOutputAttribute(schermo, info.wAttributes, celle, origine, &scritte);
    SetConsoleCursorPosition(schermo, origine);
}

char leggiTasto() {
    // La fine dell'input vista da un numero (Ctrl-Z dopo le cifre) chiude anche i tasti.
    if (std::cin.eof()) {
        throw FineInput{};
    }
    if (!tastiDallaConsole) {
        return tastoDalFlusso();
    }
    std::cout.flush();
    const int tasto = _getch();
    if (tasto == 0 || tasto == 0xE0) {
        _getch();  // frecce e tasti funzione arrivano come due codici: un tasto solo
    }
    if (tasto == ctrlZ) {
        throw FineInput{};  // Ctrl-Z, come alla richiesta di un numero
    }
    return static_cast<char>(tasto);
}

bool terminaleChiuso(int /*errore*/) {
    return false;  // chiusa la console, Windows termina il programma: nessuna scrittura lo scopre
}

// Sul terminale si mostra solo il testo.
bool mostraDisegni() {
    return false;
}

void disegno(const Forma& /*forma*/, std::string_view /*svg*/) {}

Sessione::Sessione() {
    tastiDallaConsole = eUnaConsole(STD_INPUT_HANDLE);
    // con i tasti da un file o da una pipe l'uscita resta testo semplice
    schermoConsole = tastiDallaConsole && eUnaConsole(STD_OUTPUT_HANDLE);
}

Sessione::~Sessione() {
    tastiDallaConsole = false;
    schermoConsole = false;
}

}  // namespace console
