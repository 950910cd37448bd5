#pragma once

#include <string>

#include "shapes/forma.h"

// Il programma: titolo, menu, le cinque schermate e il ciclo del menu.

void titolo();
char menu();

void calcolaQuadrato(Forma* forma);
void calcolaRettangolo(Forma* forma);
void calcolaTriangolo(Forma* forma);
void calcolaRombo(Forma* forma);
void calcolaCerchio(Forma* forma);

// Il ciclo del menu su std::cin e std::cout, fino al tasto "e" o alla fine
// dell'input. Restituisce lo stato di uscita del programma, sempre 1.
int esegui();

// Ciò che scrive forme --version: la versione, il formato dei long double e la licenza.
std::string versione();
