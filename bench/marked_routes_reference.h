#pragma once
// The signposted routes derived step by step as the specification of the command walks them:
// every way of every designation scanned again at each place, every route looked through at
// each designation. The benchmark checks the program's derivation against it.

class TUkazateleNaHrany;
class TUkazateleNaTrasy;

void ReferenceMarkedRoutes(TUkazateleNaHrany& ways, TUkazateleNaTrasy& routes);
