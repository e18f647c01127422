// Installing into a skin's own zip: to come.
"use strict";
var skincolorPage = self.skincolorPage || (self.skincolorPage = {});
