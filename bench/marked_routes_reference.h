#pragma once
// The signposted routes derived the slow, literal way: every way of every designation scanned
// again at each place, every route looked through at each designation. The benchmark checks
// the program's faster derivation against it.

class TUkazateleNaHrany;
class TUkazateleNaTrasy;

void ReferenceMarkedRoutes(TUkazateleNaHrany& ways, TUkazateleNaTrasy& routes);
