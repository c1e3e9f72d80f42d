<!DOCTYPE html>
<html lang="fr">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=360">
<title>korvane — Jantes</title>
<link rel="stylesheet" href="korvane.css">
</head>
<body class="side">
<header class="brand"><span class="logo">korv<b>a</b>ne</span><span class="tagline">Simulateur de tuning</span></header>
<h1>Choisissez vos jantes</h1>
<p>Cliquez sur un modèle : il se monte aussitôt sur les deux roues. Essayez-en autant que vous voulez.</p>
<div class="catalogue three">
<a class="item rim" href="app:jante_cinq_branches.bmp_" title="Cinq branches"><img class="upright" src="../MiniSiteZBQ/images/jante_cinq_branches.bmp" width="74" height="74" alt=""><span>Cinq branches</span></a>
<a class="item rim" href="app:jante_multibranches.bmp_" title="Multibranches"><img class="upright" src="../MiniSiteZBQ/images/jante_multibranches.bmp" width="74" height="74" alt=""><span>Multibranches</span></a>
<a class="item rim" href="app:jante_croisillons_or.bmp_" title="Croisillons or"><img class="upright" src="../MiniSiteZBQ/images/jante_croisillons_or.bmp" width="74" height="74" alt=""><span>Croisillons or</span></a>
<a class="item rim" href="app:jante_creuse.bmp_" title="Jante creuse"><img class="upright" src="../MiniSiteZBQ/images/jante_creuse.bmp" width="74" height="74" alt=""><span>Jante creuse</span></a>
<a class="item rim" href="app:jante_noire.bmp_" title="Noire"><img class="upright" src="../MiniSiteZBQ/images/jante_noire.bmp" width="74" height="74" alt=""><span>Noire</span></a>
<a class="item rim" href="app:jante_chrome.bmp_" title="Chrome"><img class="upright" src="../MiniSiteZBQ/images/jante_chrome.bmp" width="74" height="74" alt=""><span>Chrome</span></a>
<a class="item rim" href="app:jante_bronze.bmp_" title="Bronze"><img class="upright" src="../MiniSiteZBQ/images/jante_bronze.bmp" width="74" height="74" alt=""><span>Bronze</span></a>
<a class="item rim" href="app:jante_turbine.bmp_" title="Turbine"><img class="upright" src="../MiniSiteZBQ/images/jante_turbine.bmp" width="74" height="74" alt=""><span>Turbine</span></a>
<a class="item rim" href="app:jante_blanche_vrillee.bmp_" title="Blanche vrillée"><img class="upright" src="../MiniSiteZBQ/images/jante_blanche_vrillee.bmp" width="74" height="74" alt=""><span>Blanche vrillée</span></a>
</div>
<p class="hint">Ensuite, en bas à droite : taille des disques, couleur des étriers et jantes de 1 à 3 pouces plus grandes.</p>
<div class="footer-links"><a class="link" href="index_ok.php">← Retour au menu</a></div>
</body>
</html>
