<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=360">
<title>korvane — Rims</title>
<link rel="stylesheet" href="korvane.css">
</head>
<body class="side">
<header class="brand"><span class="logo">korv<b>a</b>ne</span><span class="tagline">Virtual tuning</span></header>
<h1>Choose your rims</h1>
<p>Click a design: it is fitted to both wheels at once. Try as many as you like.</p>
<div class="catalogue three">
<a class="item rim" href="app:jante_cinq_branches.bmp_" title="Five-spoke"><img class="upright" src="../MiniSiteZBQ/images/jante_cinq_branches.bmp" width="74" height="74" alt=""><span>Five-spoke</span></a>
<a class="item rim" href="app:jante_multibranches.bmp_" title="Multi-spoke"><img class="upright" src="../MiniSiteZBQ/images/jante_multibranches.bmp" width="74" height="74" alt=""><span>Multi-spoke</span></a>
<a class="item rim" href="app:jante_croisillons_or.bmp_" title="Gold mesh"><img class="upright" src="../MiniSiteZBQ/images/jante_croisillons_or.bmp" width="74" height="74" alt=""><span>Gold mesh</span></a>
<a class="item rim" href="app:jante_creuse.bmp_" title="Deep dish"><img class="upright" src="../MiniSiteZBQ/images/jante_creuse.bmp" width="74" height="74" alt=""><span>Deep dish</span></a>
<a class="item rim" href="app:jante_noire.bmp_" title="Black"><img class="upright" src="../MiniSiteZBQ/images/jante_noire.bmp" width="74" height="74" alt=""><span>Black</span></a>
<a class="item rim" href="app:jante_chrome.bmp_" title="Chrome"><img class="upright" src="../MiniSiteZBQ/images/jante_chrome.bmp" width="74" height="74" alt=""><span>Chrome</span></a>
<a class="item rim" href="app:jante_bronze.bmp_" title="Bronze"><img class="upright" src="../MiniSiteZBQ/images/jante_bronze.bmp" width="74" height="74" alt=""><span>Bronze</span></a>
<a class="item rim" href="app:jante_turbine.bmp_" title="Turbine"><img class="upright" src="../MiniSiteZBQ/images/jante_turbine.bmp" width="74" height="74" alt=""><span>Turbine</span></a>
<a class="item rim" href="app:jante_blanche_vrillee.bmp_" title="White twist"><img class="upright" src="../MiniSiteZBQ/images/jante_blanche_vrillee.bmp" width="74" height="74" alt=""><span>White twist</span></a>
</div>
<p class="hint">Then, bottom right: disc size, caliper colour and rims 1 to 3 inches larger.</p>
<div class="footer-links"><a class="link" href="index_ok_en.php">← Back to the menu</a></div>
</body>
</html>
